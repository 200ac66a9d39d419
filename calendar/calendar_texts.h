#pragma once

#include <array>

#include "model/text_pair.h"

// The captions that the calendar window's load sets, in this order: Label1, Label2, Label3 (spring),
// Label4 (winter), Label5 (autumn), Label7, Label8, Label9, Label10(0) to Label10(3). The runs of
// spaces leave room for the date pickers that stand on the captions.
std::array<TextPair, 12> CalendarCaptionPairs();

// The tooltip of the public-holiday list.
TextPair CalendarListTip();
