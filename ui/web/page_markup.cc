#include "ui/web/page_markup.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "calc/calculation.h"
#include "ui/control_table.h"
#include "ui/spoken_text.h"
#include "ui/web/html_text.h"
#include "ui/window_design.h"

namespace coil::web {
namespace {

using ui::ControlDesign;
using ui::ControlKind;
using ui::kControls;

// The ids the page's own elements carry beside the controls' designer names.
constexpr std::string_view kWindowId = "Vorlet";
constexpr std::string_view kClientAreaId = "ClientArea";
constexpr std::string_view kCaptionId = "Caption";
constexpr std::string_view kRadioGroupName = "Known";

// The page's margin around the window, CSS pixels.
constexpr int kBodyMargin = 8;

// Where nothing may run a script, no calculation can; where a script may not
// close the tab, the program has ended all the same.
constexpr std::string_view kNoScriptText =
    "Для расчёта включите в браузере JavaScript.";
constexpr std::string_view kEndedText =
    "Программа завершена. Эту вкладку можно закрыть.";
// Where the browser runs no WebAssembly (turned off by its administrator or
// by an iPhone's Lockdown Mode, or too old for the module), no calculation
// can be made either: the page says so, and what to do, rather than call the
// user's figures wrong.
constexpr std::string_view kNoWebAssemblyText =
    "Этот браузер не может выполнить расчёт: WebAssembly в нём выключен или "
    "не поддерживается. Откройте страницу в другом браузере или включите "
    "WebAssembly в настройках этого (на iPhone и iPad — выключите для "
    "этой страницы режим блокировки).";

std::string Name(std::size_t row) { return std::string(kControls[row].name); }

std::string Px(int pixels) { return std::to_string(pixels) + "px"; }

std::string ColourCss(const ui::Colour& colour) {
  return "rgb(" + std::to_string(colour.red) + "," +
         std::to_string(colour.green) + "," + std::to_string(colour.blue) + ")";
}

std::string FontCss() {
  const ui::FontDesign& font = ui::kWindowFont;
  std::string families = "\"" + std::string(font.face) + "\"";
  for (const std::string_view fallback : font.fallbacks) {
    families += ",\"" + std::string(fallback) + "\"";
  }
  const std::string weight =
      font.weight == ui::FontWeight::kBold ? "700" : "400";
  return weight + " " + Px(ui::FontPixels(ui::kStandardDpi)) + " " + families +
         ",sans-serif";
}

std::size_t LabelNaming(std::size_t row) {
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    if (ui::kNamedRows[i] == row) return i;
  }
  return ui::kNoRow;
}

// The row's id and its place for the stylesheet.
std::string Placed(std::size_t row) {
  return " id=\"" + Name(row) + "\" data-control=\"" + Name(row) + "\"";
}

std::string TextBoxMarkup(std::size_t row) {
  std::string html;
  std::string field_name;
  const std::size_t label = LabelNaming(row);
  if (label == ui::kPromptLabel) {
    // The prompt shows with its Latin B; a screen reader gets it as the
    // field's name in its spoken form, and so is kept from reading the
    // label a second time, Latin letter and all.
    html += "<p class=\"prompt\"" + Placed(label) + " aria-hidden=\"true\">" +
            HtmlText(kControls[label].initial_text) + "</p>\n";
    field_name = " aria-label=\"" + HtmlText(ui::kNoChoiceYetName) + "\"";
  } else if (label != ui::kNoRow) {
    html += "<label" + Placed(label) + " for=\"" + Name(row) + "\">" +
            HtmlText(kControls[label].initial_text) + "</label>\n";
  }
  // A phone's keyboard with digits and the decimal separator at once.
  html += "<input type=\"text\"" + Placed(row) + field_name + " value=\"" +
          HtmlText(kControls[row].initial_text) +
          "\" inputmode=\"decimal\" autocomplete=\"off\" "
          "autocapitalize=\"off\" spellcheck=\"false\"" +
          (row == ui::kStartField ? " autofocus" : "") + ">\n";
  return html;
}

// The option buttons are one group, named by its label; each option is
// described by the prompt it brings up, in its spoken form, after the
// design's lead, as in the Linux window.
std::string OptionGroupMarkup() {
  const std::size_t group_label = ui::kOptionGroupLabel;
  std::string html =
      "<div class=\"group\" role=\"radiogroup\" "
      "aria-labelledby=\"" +
      Name(group_label) + "\">\n";
  html += "<span class=\"label\"" + Placed(group_label) + ">" +
          HtmlText(kControls[group_label].initial_text) + "</span>\n";
  std::string descriptions;
  for (const ui::OptionDesign& option : ui::kOptions) {
    const std::string description = Name(option.row) + "Description";
    html += "<label class=\"option\" data-control=\"" + Name(option.row) +
            "\"><input type=\"radio\" id=\"" + Name(option.row) + "\" name=\"" +
            std::string(kRadioGroupName) + "\" aria-describedby=\"" +
            description + "\">" + HtmlText(kControls[option.row].initial_text) +
            "</label>\n";
    descriptions += "<span class=\"description\" id=\"" + description + "\">" +
                    HtmlText(std::string(ui::kOptionDescriptionLead) +
                             ui::SpokenForm(option.prompt)) +
                    "</span>\n";
  }
  return html + descriptions + "</div>\n";
}

std::string PushButtonMarkup(std::size_t row) {
  const std::string_view type =
      row == ui::kCalculateButton ? "submit" : "button";
  return "<button type=\"" + std::string(type) + "\"" + Placed(row) + ">" +
         HtmlText(kControls[row].initial_text) + "</button>\n";
}

// The keyboard order as the page has it: the design's order, begun at the
// control that has the keyboard at start, since Tab goes on from there.
std::array<std::size_t, ui::KeyboardOrder().size()> PageKeyboardOrder() {
  auto order = ui::KeyboardOrder();
  std::size_t start = 0;
  while (order[start] != ui::kStartField) ++start;
  std::array<std::size_t, order.size()> page{};
  for (std::size_t i = 0; i < order.size(); ++i) {
    page[i] = order[(start + i) % order.size()];
  }
  return page;
}

}  // namespace

std::string PageTitle() { return HtmlText(ui::kCaption); }

std::string WindowColour() {
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string hex = "#";
  for (const int channel :
       {ui::kBackgroundColour.red, ui::kBackgroundColour.green,
        ui::kBackgroundColour.blue}) {
    hex += kHex[channel >> 4];
    hex += kHex[channel & 15];
  }
  return hex;
}

int NarrowWidth() {
  return ui::ToPixels(ui::kClientArea, ui::kStandardDpi).width +
         2 * kBodyMargin - 1;
}

std::string WindowMarkup() {
  std::string html = "<main class=\"window\" id=\"" + std::string(kWindowId) +
                     "\" aria-labelledby=\"" + std::string(kCaptionId) +
                     "\">\n";
  html += "<h1 class=\"caption\" id=\"" + std::string(kCaptionId) + "\">" +
          HtmlText(ui::kCaption) + "</h1>\n";
  html += "<noscript><p>" + HtmlText(kNoScriptText) + "</p></noscript>\n";
  html +=
      "<p class=\"notice\" id=\"NoCalculation\" role=\"alert\" "
      "tabindex=\"-1\" hidden>" +
      HtmlText(kNoWebAssemblyText) + "</p>\n";
  html += "<form class=\"client\" id=\"" + std::string(kClientAreaId) +
          "\" autocomplete=\"off\" novalidate>\n";
  // In the order the keyboard visits them, each field after the label that
  // names it: the page's order is the keyboard's and a screen reader's.
  bool group_done = false;
  for (const std::size_t row : PageKeyboardOrder()) {
    switch (kControls[row].kind) {
      case ControlKind::kTextBox:
        html += TextBoxMarkup(row);
        break;
      case ControlKind::kOptionButton:
        if (!group_done) html += OptionGroupMarkup();
        group_done = true;
        break;
      case ControlKind::kPushButton:
        html += PushButtonMarkup(row);
        break;
      case ControlKind::kLabel:
        break;
    }
  }
  return html + "</form>\n</main>\n";
}

// Firefox takes the rest of the page out of the accessibility tree when the
// box opens, and Orca then does not read the box as new: it says only the
// button that has the keyboard. The button is described by the box's title
// and text, so that they are read with it.
std::string MessageBoxMarkup() {
  return "<dialog id=\"MessageBox\" aria-labelledby=\"MessageTitle\" "
         "aria-describedby=\"MessageText\">\n"
         "<h2 id=\"MessageTitle\"></h2>\n"
         "<p id=\"MessageText\"></p>\n"
         "<div class=\"buttons\"><button type=\"button\" id=\"MessageOK\" "
         "aria-describedby=\"MessageTitle MessageText\">OK</button></div>\n"
         "</dialog>\n";
}

std::string EndedMarkup() {
  return "<p id=\"Ended\" tabindex=\"-1\" hidden>" + HtmlText(kEndedText) +
         "</p>\n";
}

std::string DesignStyle() {
  const ui::PixelRect client = ui::ToPixels(ui::kClientArea, ui::kStandardDpi);
  std::string css = "body{margin:" + Px(kBodyMargin) + "}\n";
  css += ".window{width:" + Px(client.width) + "}\n";
  css += ".client{width:" + Px(client.width) + ";height:" + Px(client.height) +
         ";background:" + ColourCss(ui::kBackgroundColour) +
         ";color:" + ColourCss(ui::kForegroundColour) + ";font:" + FontCss() +
         "}\n";
  // The labels and push buttons have the window's colours; the text boxes
  // and option buttons keep the system's.
  css +=
      ".client button{background:" + ColourCss(ui::kBackgroundColour) + "}\n";
  std::string narrow;
  for (std::size_t row = 0; row < kControls.size(); ++row) {
    const ui::PixelRect place =
        ui::ToPixels(kControls[row].rect, ui::kStandardDpi);
    const std::string selector = ".client [data-control=\"" + Name(row) + "\"]";
    css += selector + "{left:" + Px(place.left) + ";top:" + Px(place.top) +
           ";width:" + Px(place.width) + ";height:" + Px(place.height) + "}\n";
    // The group stands where its label, the first of its controls, does.
    const std::string order = "{order:" + std::to_string(row) + "}\n";
    narrow += selector + order;
    if (row == ui::kOptionGroupLabel) narrow += ".client .group" + order;
  }
  return css + "@media (max-width:" + Px(NarrowWidth()) +
         "){\n.window{width:auto}\n" + narrow + "}\n";
}

std::string PageDesignJson() {
  std::string run;
  for (const std::size_t row : ui::kCalculationInputs) {
    run += (run.empty() ? "" : ",") + JsonString(Name(row));
  }
  std::string options;
  for (const ui::OptionDesign& option : ui::kOptions) {
    options += std::string(options.empty() ? "" : ",") +
               "{\"id\":" + JsonString(Name(option.row)) +
               ",\"prompt\":" + JsonString(option.prompt) +
               ",\"spoken\":" + JsonString(ui::SpokenForm(option.prompt)) + "}";
  }
  const CalculationOutcome failure = FailureOutcome();
  return "{\"window\":" + JsonString(kWindowId) +
         ",\"form\":" + JsonString(kClientAreaId) + ",\"run\":[" + run +
         "],\"promptLabel\":" + JsonString(Name(ui::kPromptLabel)) +
         ",\"knownField\":" + JsonString(Name(ui::kKnownValueField)) +
         ",\"exit\":" + JsonString(Name(ui::kExitButton)) + ",\"options\":[" +
         options + "],\"failure\":{\"title\":" + JsonString(failure.title) +
         ",\"text\":" + JsonString(failure.text) + "}}";
}

}  // namespace coil::web
