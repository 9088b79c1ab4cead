#include "client/global/InternalNotification.hpp"
