#include "platform/engine/Log.hpp"

int main() {
    engine::Log::Info("zelto");
    return 0;
}
