/*
 * Finds an element by a linear search through Elements(); unknown names give nullopt.
 */
#include "ElementNames.h"

std::optional<TElement> ElementNamed(std::string_view name) {
    for (const TElementInfo& info : Elements())
        if (info.Name == name)
            return info.Element;
    return std::nullopt;
}
