#pragma once
// Title data "URLPopup": pages of the announcement board.
#include <string>
#include <vector>

struct URLUnit {
    std::string urlLink;
    std::string analyticID;
};

struct URLPopupLink {
    std::vector<URLUnit> announcement;
};
