#include "client/menu/MenuSceneV2Manager.hpp"
