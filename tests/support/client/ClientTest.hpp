#pragma once
// A fresh client run for each test: an engine on a virtual clock and every
// run-wide static of the engine, the device, the services and the client
// reset through the app's one reset.
#include "app/ClientApp.hpp"
#include "tests/support/EngineTest.hpp"

namespace testing_support {

class ClientTest : public EngineTest {
protected:
    ClientTest() { ResetForTests(); }
    ~ClientTest() override { ResetForTests(); }
};

} // namespace testing_support
