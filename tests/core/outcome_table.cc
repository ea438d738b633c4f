// Writes what the calculation gives for a fixed table of requests: each
// outcome's box, title and text, and the raw bits of the formulas' results.
// The same sources built for Linux, 64-bit and 32-bit Windows must write the
// same bytes; a build whose floating point rounds differently (the x87 unit's
// 80-bit intermediates, a fused multiply-add) or whose number reading or
// writing differs shows up as a different line.
//
// Usage: coil_outcome_table <output file> [<requests file>]
// A file rather than standard output: Windows' text mode would turn each
// line end into CR LF, and the file is compared byte for byte. The requests
// file, when named, receives each request whole with the outcome this build
// gives it, one JSON object a line, for a front end's tests to enter into
// its window and compare.

#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation.h"
#include "calc/coil_formulas.h"
#include "calc/number_conversion.h"

namespace coil {
namespace {

struct Request {
  std::string_view prompt;
  std::string diameter, length, known;
};

// Long digit strings, from far past a double's precision to halfway cases
// that only a correctly rounded reader gets right.
std::string Digits(std::size_t count, char digit) {
  return std::string(count, digit);
}

// The Cyrillic е and Е and the minus sign U+2212, as UTF-8.
const std::string kCyrE = "\xD0\xB5";
const std::string kCyrCapitalE = "\xD0\x95";
const std::string kMinus = "\xE2\x88\x92";

std::vector<Request> Requests() {
  constexpr std::string_view kL = InductancePrompt;
  constexpr std::string_view kN = TurnsPrompt;
  return {
      // Typical requests, both ways round.
      {kN, "2", "3", "20"},
      {kL, "1", "1", "10"},
      {kL, "2,5", "1", "10,0"},
      {kN, "0.7", "1.3", "33.3"},
      {kL, "1.1", "1.5", "4.7"},
      {kN, "10", "0.1", "3"},
      // Odd separators and lenient fields.
      {kN, "2,0,9", "3.0,9", "20,0.9"},
      {kN, " +2см", "3 cm", "20 витков"},
      {kN, ",5", ".5", "1e1"},
      {kN, "1 000,5", "3", "20"},
      {kL, "-1", "1", "1"},
      {kN, "2E+0", "3e-0", "2e1x"},
      // The Cyrillic exponent letters е and Е, the minus sign U+2212.
      {kN, "2", "3", "2" + kCyrE + "1"},
      {kL, kMinus + "1", "1", "1"},
      {kN, "2" + kCyrCapitalE + kMinus + "1", "3,5" + kCyrE + "+0",
       "1" + kCyrE + "3"},
      // Long digit strings.
      {kN, "1." + Digits(400, '3'), "3", "2" + Digits(300, '0')},
      {kL, "0." + Digits(500, '0') + "1e500", Digits(20000, '9') + "e-19999",
       "9007199254740993"},
      {kN, "2.00000000000000011102230246251565404236316680908203125", "1",
       "1.00000000000000011102230246251565404236316680908203124999"},
      {kN, "4.9406564584124654e-324", "1", "1"},
      // Results near overflow, and past it.
      {kN, "1e154", "1e-300", "1e0"},
      {kN, "1e153", "1", "1e3"},
      {kN, "1.3407807929942596e154", "1", "1e2"},
      {kL, "1e-300", "1e300", "1e300"},
      {kN, "1e308", "1e308", "1e10"},
      {kN, "1e309", "1", "1"},
      // Subnormal and vanishing results.
      {kN, "1e-160", "1", "1e-160"},
      {kN, "1e-155", "1", "1e-4"},
      {kL, "1", "1", "1e-320"},
      {kN, "1e-200", "1", "1e-200"},
      {kN, "1e-400", "1", "5"},
      // Failures.
      {"", "2", "3", "20"},
      {kN, "0", "0", "20"},
      {kL, "1", "-1", "10"},
      {kN, "2", "3", ""},
  };
}

std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\\') {
      out += "\\\\";
    } else {
      out += c;
    }
  }
  return out;
}

std::string Json(std::string_view text) {
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

void WriteRequests(std::ostream& out) {
  for (const Request& r : Requests()) {
    const CalculationOutcome outcome =
        RunCalculation(r.prompt, r.diameter, r.length, r.known);
    out << "{\"prompt\":" << Json(r.prompt)
        << ",\"diameter\":" << Json(r.diameter)
        << ",\"length\":" << Json(r.length) << ",\"known\":" << Json(r.known)
        << ",\"title\":" << Json(outcome.title)
        << ",\"text\":" << Json(outcome.text) << "}\n";
  }
}

std::string Bits(double x) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%016" PRIx64,
                std::bit_cast<std::uint64_t>(x));
  return buffer;
}

using Formula = double (*)(double, double, double);

// WireDiameter in the shape of the other two: the winding length and turns.
double WireOfLengthAndTurns(double, double length_cm, double turns) {
  return WireDiameter(length_cm, turns);
}

std::string_view PromptLetter(std::string_view prompt) {
  if (prompt == InductancePrompt) return "L";
  if (prompt == TurnsPrompt) return "N";
  return "-";
}

std::string FormulaBits(Formula formula, double a, double b, double c) {
  try {
    return Bits(formula(a, b, c));
  } catch (const CalculationFailure&) {
    return "failure";
  }
}

void WriteTable(std::ostream& out) {
  for (const Request& r : Requests()) {
    const CalculationOutcome outcome =
        RunCalculation(r.prompt, r.diameter, r.length, r.known);
    // Long inputs are cut short here; the outcome is of the whole text.
    out << PromptLetter(r.prompt) << " [" << r.diameter.substr(0, 24) << "|"
        << r.length.substr(0, 24) << "|" << r.known.substr(0, 24) << "] -> "
        << (outcome.IsFailure() ? "failure " : "results ") << outcome.title
        << " / " << Escaped(outcome.text) << "\n";
  }

  // The formulas on their own, on values that no text reading rounds first.
  constexpr double kMin = std::numeric_limits<double>::min();
  constexpr double kDenormMin = std::numeric_limits<double>::denorm_min();
  constexpr double kMax = std::numeric_limits<double>::max();
  const double inputs[][3] = {
      {2, 3, 20},
      {0x1.921fb54442d18p+1, 0x1.5bf0a8b145769p+1, 0x1.6a09e667f3bcdp+0},
      {1.0 / 3, 2.0 / 3, 7.0 / 9},
      {1e154, 1e-300, 1.0},
      {0x1p+511, 0x1p-1074, 0x1p+1},
      {kMax, 1, 1},
      {kMin, 1, kMin},
      {kMin, 0x1p-1000, 0x1p+30},
      {kDenormMin, 1, kDenormMin},
      {0x1.fffffffffffffp-1, 0x1.0000000000001p+0, 0x1.8p-1070},
      {-1, 1, 1},
      {1, -0.45, 1},
      {0, 0, 0},
      {-0.0, 1, -0.0},
  };
  for (const auto& in : inputs) {
    out << Bits(in[0]) << " " << Bits(in[1]) << " " << Bits(in[2]) << " ->"
        << " L=" << FormulaBits(InductanceFromTurns, in[0], in[1], in[2])
        << " N=" << FormulaBits(TurnsFromInductance, in[0], in[1], in[2])
        << " w=" << FormulaBits(WireOfLengthAndTurns, in[0], in[1], in[2])
        << "\n";
  }

  // Reading and writing numbers alone, where rounding is hardest.
  const std::string texts[] = {
      "0.1",
      "2.2250738585072011e-308",
      "2.2250738585072012e-308",
      "4.9406564584124654e-324",
      "2.4703282292062328e-324",
      "1.7976931348623157e308",
      "1.7976931348623158e308",
      "9007199254740993",
      "0," + Digits(30, '1'),
      Digits(25, '1') + ",5e-10",
      "1" + kCyrE + kMinus + "3",
      kMinus + "2,5" + kCyrCapitalE + "2",
      "4,9406564584124654" + kCyrE + kMinus + "324",
  };
  for (const std::string& text : texts) {
    out << text.substr(0, 40) << " -> ";
    try {
      const double x = ReadNumber(text);
      out << Bits(x) << " " << NumberText(x) << "\n";
    } catch (const CalculationFailure&) {
      out << "failure\n";
    }
  }
}

}  // namespace
}  // namespace coil

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: coil_outcome_table <output file> [<requests file>]\n";
    return 2;
  }
  for (int i = 1; i < argc; ++i) {
    std::ofstream out(argv[i], std::ios::binary);
    if (i == 1) {
      coil::WriteTable(out);
    } else {
      coil::WriteRequests(out);
    }
    out.close();
    if (!out) {
      std::cerr << "coil_outcome_table: cannot write " << argv[i] << "\n";
      return 1;
    }
  }
  return 0;
}
