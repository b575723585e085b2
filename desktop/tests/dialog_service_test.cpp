/*
 * Checks that QtFileFilter turns name|pattern pairs into Qt's ";;"-joined filters: "; " inside
 * brackets becomes a space, and a name without brackets gets its pattern appended.
 */
#include "desktop/dialog_service.h"

#include <gtest/gtest.h>

namespace stylewick {
namespace {

TEST(QtFileFilter, TranslatesTheFilterForm) {
  EXPECT_EQ(QtFileFilter("CSS file (*.css)|*.css|Any file (*.*)|*.*"), "CSS file (*.css);;Any file (*.*)");
  EXPECT_EQ(QtFileFilter("HTML file (*.htm; *.html)|*.htm;*.html|Any file|*.*"),
            "HTML file (*.htm *.html);;Any file (*.*)");
}

}  // namespace
}  // namespace stylewick
