#pragma once
/// What the JPEG decoder and encoder share: libjpeg reports fatal errors
/// through a callback that must not return, so it jumps back to the caller's
/// setjmp with the message; warnings are counted, not printed. Include only
/// after <jpeglib.h>.
#include <csetjmp>

namespace services::jpeg {

/// libjpeg's error manager with the jump back and the last message.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

/// Formats the message and jumps back to the trap's setjmp.
inline void OnFatal(j_common_ptr info) {
    auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
    (*info->err->format_message)(info, trap->message);
    std::longjmp(trap->jump, 1);
}

/// Counts warnings (damaged data libjpeg papered over); prints nothing.
inline void OnMessage(j_common_ptr info, int level) {
    if (level < 0) ++info->err->num_warnings;
}

/// Points `err` of a libjpeg object at `trap`, with the two handlers above.
inline jpeg_error_mgr* Install(ErrorTrap& trap) {
    jpeg_error_mgr* manager = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = OnFatal;
    trap.manager.emit_message = OnMessage;
    return manager;
}

} // namespace services::jpeg
