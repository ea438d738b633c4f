// The window's design translated into a web page's terms: the controls as
// HTML in the order the keyboard visits them, their places, colours and font
// as CSS, and, for the page's script, which control does what.
#ifndef COIL_UI_WEB_PAGE_MARKUP_H_
#define COIL_UI_WEB_PAGE_MARKUP_H_

#include <string>

namespace coil::web {

// The window's caption as the document's title.
std::string PageTitle();

// The window: its caption, then its client area holding the eleven controls.
std::string WindowMarkup();

// The modal box that shows a calculation's outcome, empty until then.
std::string MessageBoxMarkup();

// What the page says once the user has ended the program in a tab that
// a script may not close; hidden until then.
std::string EndedMarkup();

// Places and sizes at 96 dpi (a CSS pixel is 1/96 inch), colours and the
// font; and, at viewports narrower than the window (NarrowWidth), each
// control's place in the one column.
std::string DesignStyle();

// The window's grey, for a browser's own colours around the page: its bar
// and the screen an app opens on.
std::string WindowColour();

// The widest viewport, in CSS pixels, that gets the one column.
int NarrowWidth();

// The design block the script reads: the controls it handles and the texts
// it writes into them.
std::string PageDesignJson();

}  // namespace coil::web

#endif  // COIL_UI_WEB_PAGE_MARKUP_H_
