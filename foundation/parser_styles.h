// The style indexes of the editor control's style table that a tokenizer's
// token codes name, so that a colouring parser's output shows in them.
#pragma once

#include "platform/classes/types.h"

constexpr Integer CommentStyle = 2;
constexpr Integer IntegerStyle = 4;
constexpr Integer FloatStyle = 5;
constexpr Integer DelimiterStyle = 7;
