#include "PageMarkup.h"

#include "PageBoxes.h"
#include "PageEnd.h"
#include "PageForm1.h"
#include "PageSecondary.h"
#include "WebPictures.h"

std::string PageMarkup() {
    TMarkup markup;
    // The windows are the page's content; the boxes open over it.
    markup.Open("main", {{"id", "desk"}});
    TPageForm1::WriteMarkup(markup, SvgAddress(Form1IconSvg), SvgAddress(BoySvg));
    const std::string applicationIcon = SvgAddress(FractionIconSvg);
    const std::string portrait = SvgAddress(AuthorSvg);
    for (Design::TSecondary which : Design::SecondaryWindows)
        TPageSecondary::WriteMarkup(markup, which, applicationIcon, portrait);
    PageEnd::WriteMarkup(markup);
    markup.Close("main");
    TPageBoxes::WriteMarkup(markup);
    return markup.Html();
}
