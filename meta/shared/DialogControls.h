#pragma once

// The controls the menus' list dialogs share: the layout "common" with the panel and its close
// button, the title, and the window their list scrolls in.
inline constexpr const char* CommonLayout = "common";
inline constexpr const char* DialogMount = "common_mount";
inline constexpr const char* DialogClose = "common_button_close";
inline constexpr const char* DialogCloseLit = "common_button_close_hl";
inline constexpr const char* DialogHeader = "rect_header";
inline constexpr const char* ListClip = "rect_clip";
