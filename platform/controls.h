#pragma once

// Every control kind of the windows.
#include "platform/colour.h"
#include "platform/containers.h"
#include "platform/control.h"
#include "platform/control_array.h"
#include "platform/date_picker.h"
#include "platform/draw_mode.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/rich_text_box.h"
#include "platform/scroll_bar.h"
#include "platform/shape.h"
#include "platform/text_box.h"
#include "platform/timer.h"
