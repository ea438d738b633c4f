#include "ui/spoken_text.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/calculation.h"

namespace coil::ui {
namespace {

struct SpokenCase {
  std::string shown;
  std::string spoken;
};

class SpokenFormTest : public testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenFormTest, LatinTwinsBesideCyrillicBecomeCyrillic) {
  EXPECT_EQ(SpokenForm(GetParam().shown), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SpokenFormTest,
    testing::Values(
        // The prompts' Latin B, the reason for all this.
        SpokenCase{std::string(InductancePrompt),
                   "Введите индуктивность катушки, мкГн:"},
        SpokenCase{std::string(TurnsPrompt), "Введите чило витков катушки:"},
        // A Latin word keeps its letters; so does a letter with no twin.
        SpokenCase{"OK Bвод", "OK Ввод"}, SpokenCase{"мкГн Hz", "мкГн Hz"},
        SpokenCase{"Bq", "Bq"}, SpokenCase{"дB", "дВ"}, SpokenCase{"", ""},
        // Broken UTF-8 is carried through, never read past its end.
        SpokenCase{"B\xD0", "B\xD0"},
        SpokenCase{"\xD0\x92"
                   "B\xFF",
                   "ВВ\xFF"}));

TEST(NoChoiceYetName, IsTheDesignedText) {
  EXPECT_EQ(kNoChoiceYetName, "Сначала выберите, что известно");
}

}  // namespace
}  // namespace coil::ui
