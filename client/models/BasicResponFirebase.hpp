#pragma once
// The envelope of the program's own web endpoints.
#include <string>

struct BasicResponFirebase {
    std::string error;    // empty means success
    std::string message;  // shown on failure
    std::string detail;   // the payload as JSON text
    int code = 0;

    bool IsSuccess() const { return error.empty(); }
};
