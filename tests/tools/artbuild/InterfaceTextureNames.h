/*
 * Hands out fixed lists of texture file names, grouped by which extra forms each picture has.
 * Every list is a static inside its function, built on the first call and returned by const
 * reference, so callers share one copy that lives to the end of the program. The lists hold plain
 * names only, and a caller that wants another form has to put the suffix in itself.
 */
#pragma once

#include <string>
#include <vector>

// The interface kit's textures by kind, as data/art/art.manifest names them: the contact sheets draw
// them and the built-art checks read them.

// Buttons and medallions that have a lit "_hl" form, by their plain names.
inline const std::vector<std::string>& LitInterfaceTextures() {
  // The lambda runs once, when the static is first initialised, so the generated names are
  // appended a single time however often the function is called.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all = {
        "common_button_close.png", "button_replay.png", "button_map.png", "button_next.png",
        "button_sound_on.png", "button_sound_off.png", "button_music_on.png", "button_music_off.png",
        "button_settings.png", "button_ach.png", "button_info.png", "pause.png", "button_ok.png", "button_yes.png",
        "button_no.png", "button_fullscreen_on.png", "button_fullscreen_off.png", "button_cursor_on.png",
        "button_cursor_off.png", "button_play.png", "button_play_moves.png", "button_play_time.png",
        "button_ask_energy.png", "button_send_energy.png"};
    // The upper bound is included: this adds 17 names, booster0.png to booster16.png.
    for (int booster = 0; booster <= 16; ++booster) all.push_back("booster" + std::to_string(booster) + ".png");
    // These numbers have gaps (no ingame1, none from 6 to 9), so they are written out rather than
    // counted in a loop.
    for (const char* action : {"ingame0", "ingame10", "ingame11", "ingame12", "ingame13", "ingame2", "ingame3",
                               "ingame4", "ingame5"}) {
      all.push_back(std::string(action) + ".png");
    }
    return all;
  }();
  return names;
}

// Buttons that also have an unavailable "_gray" form.
inline const std::vector<std::string>& GrayedInterfaceTextures() {
  // Both names are in the lit list too, so code that walks the two lists together meets them
  // twice.
  static const std::vector<std::string> names = {"button_ask_energy.png", "button_send_energy.png"};
  return names;
}

// Panels, mounts, bars and icons: one form each.
inline const std::vector<std::string>& PlainInterfaceTextures() {
  // The goal_bonus numbers jump from 9 to 13, so a counting loop would ask for pictures that are
  // not listed.
  static const std::vector<std::string> names = {
      "common_mount_small.png", "common_mount_medium.png", "common_mount.png", "ls_mount.png",
      "ls_tutorial_mount.png", "booster_balloon.png", "mount_buttons.png", "mount_buttons_narrow.png",
      "booster_frame.png", "mount_up.png",
      "mount_down.png", "mount_up_v.png", "mount_down_v.png", "res_mount.png", "mount_down_coins.png",
      "ingame_mount.png", "booster_mount.png", "tp_mount.png", "tp_mount_time.png", "tp_green.png", "tp_yellow.png",
      "tp_red.png", "tp_edge1.png", "scp_mount.png", "scp_green.png", "scp_edge1.png", "scp_stick1.png",
      "goal_target.png", "bp_track.png", "bp.png", "bp_edge1.png", "bp_glow1.png", "bp_bomb.png",
      "bp_bomb_edge1.png", "bp_bomb_glow1.png", "loading_mount.png", "loading.png", "loading_edge1.png",
      "game_logo.png", "game_logo_de.png", "ls_avatar.png", "gold.png", "money_gold.png", "coins.png", "energy.png", "star_small.png",
      "star_small_empty.png", "star_large.png", "star_mount.png", "star1.png", "star2.png", "star3.png", "tick.png",
      "lock.png", "lvl_mount_opened.png", "lvl_mount_closed.png", "avatar_mount.png", "avatar.png",
      "goal_tile1.png", "goal_tile2.png", "goal_tile3.png", "goal_chipc.png", "goal_chipb.png", "goal_tick.png",
      "goal_bonus1.png", "goal_bonus2.png", "goal_bonus3.png", "goal_bonus4.png", "goal_bonus5.png",
      "goal_bonus6.png", "goal_bonus7.png", "goal_bonus8.png", "goal_bonus9.png", "goal_bonus13.png",
      "goal_bonus14.png", "bonus_wildcard.png", "bonus_bomb.png", "goal_chip1.png", "goal_chip2.png",
      "goal_chip3.png", "goal_chip4.png", "goal_chip5.png", "goal_chip6.png", "goal_chip7.png", "goal_chip8.png",
      "goal_chip9.png"};
  return names;
}

// Square pictures drawn to cover the screen, each with a "_156" form for large screens.
inline const std::vector<std::string>& BackdropTextures() {
  // These names end in .jpg, while the other lists hold .png names, so shared code must not assume
  // one extension.
  static const std::vector<std::string> names = {"back0.jpg", "back1.jpg", "back2.jpg", "back3.jpg",
                                                 "back4.jpg", "back5.jpg", "back6.jpg", "back7.jpg",
                                                 "back8.jpg", "map_clouds.jpg", "splash1.jpg"};
  return names;
}

