/*
 * The label keeps the name read at Start, whereas the button copies the name DataCenter holds when
 * it is pressed.
 */
#include "client/behaviour/PlayerNameDisplayerAndCopy.hpp"

#include "client/behaviour/CopyWithNotice.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/ui/Text.hpp"

void PlayerNameDisplayerAndCopy::Start() {
    if (textId) textId->text = DataCenter::playerInfo.playerDisplayName;
}

void PlayerNameDisplayerAndCopy::BtnActionCopyCode() {
    behaviour::CopyWithNotice(DataCenter::playerInfo.playerDisplayName, "Nama berhasil disalin ke papan klip.");
}
