#pragma once
// The footer tabs of the menu; NONE is no tab.
enum class TAB_MENU { NONE = 0, HOME = 1, HADIAHKU = 2, TOKO = 3, RESULT = 4, FRIENDS = 5 };
