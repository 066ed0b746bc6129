#pragma once

#include <string>

// The page's six windows and two boxes as HTML, made from the design: the trainer window shown at
// the start, every control in its start state, the other windows and the boxes hidden. The build
// writes it into the page, so that the windows are on screen before the presenter has started;
// the presenter then finds its elements by their ids.
std::string PageMarkup();
