#pragma once

// The social library's steps of the game's start-up, frame and shutdown. With no outside service
// attached each does nothing but what is said.

// Loading step 6: the Facebook client started with the game's listener (logging in again when a
// login is stored), the VKontakte session, and the notification service when notifications are
// enabled.
void StartSocialServices();
// Loading step 7: the login service, told whether to log in at start (the setting GPGLoginAtStart).
void StartLoginService();
// Loading step 9: the shop's amounts set, the store told its catalogue is ready, the product lists
// rebuilt.
void StartStoreServices();
// Every frame, after the effects: the store's own update.
void UpdateStoreHost();
// Every frame, frame step 13: every ad provider's update with the frame delta, in list order.
void UpdateAdProviders();
// Every frame, frame step 14, right after: the video timer, then the interstitial timer, take the
// frame's time, which the ad pacing compares with until the next frame.
void UpdateAdTimers();
// At shutdown, in this order: the notification service released, the Facebook client and the
// store shut down. The objects themselves are deleted at exit.
void ShutdownSocialServices();
