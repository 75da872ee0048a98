#pragma once

#include <array>
#include <string_view>

// The game's sound and music files by cue; many scenes play entries by index. Cues 0..4 are music,
// the rest samples; cue 17 has an empty name, which never loads.
enum SoundCue : int {
  MusicMenuCue = 0,
  MusicComicsCue = 1,
  MusicGameplay1Cue = 2,
  MusicGameplay2Cue = 3,
  MusicLevelCompleteCue = 4,
  ClickCue = 5,
  TileSelect1Cue = 6,
  TileSelect2Cue = 7,
  TileSelect3Cue = 8,
  ApplyBonus1Cue = 9,
  ApplyBonus2Cue = 10,
  ApplyBonus3Cue = 11,
  ApplyBonus4Cue = 12,
  ApplyBonus5Cue = 13,
  ApplyBonus6Cue = 14,
  ApplyBonus7Cue = 15,
  ApplyBonus8Cue = 16,
  EmptyCue = 17,
  ObstacleHitCue = 18,
  ShowTutorialCue = 19,
  WowMessage1Cue = 20,
  WowMessage2Cue = 21,
  WowMessage3Cue = 22,
  WowMessage4Cue = 23,
  WowMessage5Cue = 24,
  BonusFullCue = 25,
  BonusFlyCue = 26,
  BonusFieldCue = 27,
  StarAchievedFieldCue = 28,
  StarAchievedInterface1Cue = 29,
  StarAchievedInterface2Cue = 30,
  StarAchievedInterface3Cue = 31,
  InGameBuyCue = 32,
  GetAchievement1Cue = 33,
  GetAchievement2Cue = 34,
  GetAchievement3Cue = 35,
  GetAchievement4Cue = 36,
  Fireworks1Cue = 37,
  Fireworks2Cue = 38,
  Fireworks3Cue = 39,
  Fireworks4Cue = 40,
  TilesMatch1Cue = 41,
  TilesMatch2Cue = 42,
  TilesMatch3Cue = 43,
  TilesAddCue = 44,
  ShuffleFieldCue = 45,
  LevelStartCue = 46,
  LevelFailedCue = 47,
  LevelGoalCue = 48,
  SceneLevelFailedCue = 49,
  SceneOutscoreCue = 50,
  SceneOutscoreShineCue = 51,
  SceneAchievementsCue = 52,
  SceneOutOfMovesCue = 53,
};

constexpr int SoundCueCount = 54;
// The variants the pickers choose among, from the group's first cue; the third tile-select and
// tiles-match sounds are never picked.
constexpr int WowSoundVariants = 5;
constexpr int TileSelectSoundVariants = 2;
constexpr int TilesMatchSoundVariants = 2;

inline constexpr std::array<std::string_view, SoundCueCount> SoundCues = {
    "music_menu.ogg",
    "music_comics.ogg",
    "music_gameplay1.ogg",
    "music_gameplay2.ogg",
    "music_level_complete.ogg",
    "click.ogg",
    "tile_select1.ogg",
    "tile_select2.ogg",
    "tile_select3.ogg",
    "apply_bonus1.ogg",
    "apply_bonus2.ogg",
    "apply_bonus3.ogg",
    "apply_bonus4.ogg",
    "apply_bonus5.ogg",
    "apply_bonus6.ogg",
    "apply_bonus7.ogg",
    "apply_bonus8.ogg",
    "",
    "obstacle_hit.ogg",
    "show_tutorial.ogg",
    "wow_message1.ogg",
    "wow_message2.ogg",
    "wow_message3.ogg",
    "wow_message4.ogg",
    "wow_message5.ogg",
    "bonus_full.ogg",
    "bonus_fly.ogg",
    "bonus_field.ogg",
    "star_achieved_field.ogg",
    "star_achieved_int1.ogg",
    "star_achieved_int2.ogg",
    "star_achieved_int3.ogg",
    "ingame_buy.ogg",
    "get_achievement1.ogg",
    "get_achievement2.ogg",
    "get_achievement3.ogg",
    "get_achievement4.ogg",
    "fireworks1.ogg",
    "fireworks2.ogg",
    "fireworks3.ogg",
    "fireworks4.ogg",
    "tiles_match1.ogg",
    "tiles_match2.ogg",
    "tiles_match3.ogg",
    "tiles_add.ogg",
    "shuffle_field.ogg",
    "level_start.ogg",
    "level_failed.ogg",
    "level_goal.ogg",
    "scene_level_failed.ogg",
    "scene_outscore.ogg",
    "scene_outscore_shine.ogg",
    "scene_achievements.ogg",
    "scene_out_of_moves.ogg",
};

// Loads and plays the sample of a cue; nothing for a value outside the table.
void PlaySoundCue(int cue);
// Loads the music of a cue and, once loaded, makes it the requested music (not restarting it when
// it already plays); nothing for a value outside the table.
void PlayMusicCue(int cue);

// One of a group of variants at random, never the one the same function picked last.
void PlayWowSound();
void PlayTileSelectSound();
void PlayTilesMatchSound();
