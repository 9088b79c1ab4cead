/*
 * Turns an asynchronous cloud function call into a plain yes or no: either callback ends the wait,
 * and only the success callback makes the result true.
 */
#include "tests/client/menu/ProgressionFixture.hpp"

#include "client/service/PlayfabAPIAzureFunction.hpp"

namespace menu_test {

bool ProgressionFixture::CallFunction(const std::string& function, const Json& parameter) {
    bool done = false, ok = false;
    PlayfabAPIAzureFunction::ExecuteFunction(
        function,
        [&](const Json&) {
            ok = true;
            done = true;
        },
        [&](const std::string&) { done = true; }, parameter.is_null() ? nullptr : &parameter);
    RunUntil([&] { return done; }, 100);
    return ok;
}

} // namespace menu_test
