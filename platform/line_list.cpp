#include "platform/line_list.h"

namespace platform {

LineList::LineList(const QString& name) : Control(name) {
    // Nothing of it is drawn, and the pointer never reaches it.
    SetAlwaysTransparent(true);
}

}  // namespace platform
