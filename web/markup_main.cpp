// Prints the page's markup, which the build puts into trainer.html.
//   node page_markup.js

#include "PageMarkup.h"

#include <cstdio>

int main() {
    std::puts(PageMarkup().c_str());
}
