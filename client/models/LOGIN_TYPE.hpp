#pragma once
// The sign-in route of the player; stored by value in the device settings.

enum class LOGIN_TYPE { NONE = 0, GOOGLE_PLAYGAME = 1, FACEBOOK = 2, VORKAID = 3, GOOGLE_GMAIL = 4, GOOGLE_NATIVE = 5 };
