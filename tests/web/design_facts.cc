// Writes the window's design as JSON, straight from the shared headers, for
// the browser tests to hold the page against: what the page shows must be
// what the design says, whatever the page's writer made of it.
//
// Usage: coil_design_facts <output file>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "calc/calculation.h"
#include "ui/control_table.h"
#include "ui/spoken_text.h"
#include "ui/window_design.h"

namespace {

using coil::ui::kControls;

// Wraps text in quotes and puts a backslash before each quote or backslash; every other byte,
// UTF-8 included, is copied unchanged, so a"b is written as "a\"b".
std::string Json(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Gives each control kind the word the browser tests look for; a value outside the four kinds
// gives an empty name.
std::string_view KindName(coil::ui::ControlKind kind) {
  switch (kind) {
    case coil::ui::ControlKind::kLabel:
      return "label";
    case coil::ui::ControlKind::kTextBox:
      return "text box";
    case coil::ui::ControlKind::kOptionButton:
      return "option button";
    case coil::ui::ControlKind::kPushButton:
      return "push button";
  }
  return "";
}

// Writes a colour as a three-number array in red, green, blue order, for example [10,20,30].
std::string Colour(const coil::ui::Colour& c) {
  return "[" + std::to_string(c.red) + "," + std::to_string(c.green) + "," +
         std::to_string(c.blue) + "]";
}

// Builds the whole object by appending to one string in a fixed key order. Every pixel figure is
// converted at kStandardDpi through ToPixels, the same rounding the window uses. For the client
// area only the width and height are written, not its place.
std::string Facts() {
  using namespace coil::ui;
  const PixelRect client = ToPixels(kClientArea, kStandardDpi);
  std::string json = "{\"caption\":" + Json(kCaption);
  json += ",\"short_name\":" + Json(kShortName);
  json += ",\"client\":[" + std::to_string(client.width) + "," +
          std::to_string(client.height) + "]";
  json += ",\"background\":" + Colour(kBackgroundColour);
  json += ",\"foreground\":" + Colour(kForegroundColour);
  // The face comes first, then the fallbacks in their table order, so the page can be checked
  // against the whole list.
  json += ",\"font\":{\"families\":[" + Json(kWindowFont.face);
  for (const std::string_view f : kWindowFont.fallbacks) json += "," + Json(f);
  json += "],\"pixels\":" + std::to_string(FontPixels(kStandardDpi)) +
          ",\"bold\":" +
          (kWindowFont.weight == FontWeight::kBold ? "true" : "false") + "}";
  json += ",\"controls\":[";
  // Controls follow table order, not creation order. A comma goes before every entry except the
  // first.
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const ControlDesign& c = kControls[i];
    const PixelRect place = ToPixels(c.rect, kStandardDpi);
    json += std::string(i ? "," : "") + "{\"name\":" + Json(c.name) +
            ",\"kind\":" + Json(KindName(c.kind)) +
            ",\"text\":" + Json(c.initial_text) + ",\"rect\":[" +
            std::to_string(place.left) + "," + std::to_string(place.top) + "," +
            std::to_string(place.width) + "," + std::to_string(place.height) +
            "],\"names\":" + Json(c.names) + "}";
  }
  // Names come in tab order, which has no labels in it, so the page's focus order can be compared
  // name by name.
  json += "],\"keyboard_order\":[";
  bool first = true;
  for (const std::size_t row : KeyboardOrder()) {
    json += std::string(first ? "" : ",") + Json(kControls[row].name);
    first = false;
  }
  json += "],\"options\":[";
  first = true;
  // The description is the lead text followed by the spoken form of the prompt, with the Latin
  // twins made Cyrillic, which is what a screen reader should read.
  for (const OptionDesign& option : kOptions) {
    json +=
        std::string(first ? "" : ",") +
        "{\"name\":" + Json(kControls[option.row].name) +
        ",\"prompt\":" + Json(option.prompt) +
        ",\"spoken\":" + Json(SpokenForm(option.prompt)) + ",\"description\":" +
        Json(std::string(kOptionDescriptionLead) + SpokenForm(option.prompt)) +
        "}";
    first = false;
  }
  json +=
      "],\"option_group_label\":" + Json(kControls[kOptionGroupLabel].name) +
      ",\"prompt_label\":" + Json(kControls[kPromptLabel].name) +
      ",\"known_value_field\":" + Json(kControls[kKnownValueField].name) +
      ",\"no_choice_name\":" + Json(kNoChoiceYetName) +
      ",\"results_title\":" + Json(coil::ResultsTitle) +
      ",\"failure_title\":" + Json(coil::FailureTitle) +
      ",\"failure_text\":" + Json(coil::FailureText) + "}\n";
  return json;
}

}  // namespace

// Exits with 2 on a wrong argument count, 1 when the file cannot be written, and 0 otherwise.
// Binary mode keeps the newline from being turned into CRLF on Windows.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: coil_design_facts <output file>\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << Facts();
  // The stream is closed before it is checked, so a failed final flush also reaches the error
  // path.
  out.close();
  if (!out) {
    std::cerr << "coil_design_facts: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
