/*
 * Lists the font families on thread_ and drops the result.
 */
#include "platform/font_database_warm_up.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

FontDatabaseWarmUp::FontDatabaseWarmUp() : thread_([] { (void)QFontDatabase::families(); }) {}

}  // namespace platform
