#pragma once
// Body of the phone-number registration (URL_UpdateNoHP).
#include <string>

struct PhoneDataFirebase {
    std::string playerID;
    std::string email;
    std::string phoneNumber;
    bool isUpdate = false;
};
