#pragma once

#include "TrainerScreen.h"

#include <optional>
#include <string_view>

// The element with the given control name ("Edit12"), for tests that name elements in text.
std::optional<TElement> ElementNamed(std::string_view name);
