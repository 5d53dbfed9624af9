#include "platform/pass_note.hpp"

namespace qx {

PassListener gPassListener = nullptr;

}  // namespace qx
