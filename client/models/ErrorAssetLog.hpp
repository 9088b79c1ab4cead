#pragma once
// Body of the content download error log (URL_LogAssetError).
#include <string>

struct ErrorAssetLog {
    std::string playerID;
    std::string logHeader;
    std::string logContent;
    std::string logError;
    std::string updateTime;
};
