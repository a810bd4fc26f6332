#include "QtTranslations.h"

#include "QStringPrinter.h"

#include <QApplication>
#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace kivo;

namespace {

// The program's application object (the tests' too) chose these when it was made.

TEST(QtLook, QuestionBoxesAndQtsOwnDialogsSpeakPortuguese)
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(u'&'), "Sim");
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove(u'&'), "Não");
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(u'&'), "Cancelar");
    // Installing them again finds them again; the program's own texts are not Qt's.
    EXPECT_TRUE(installQtTranslations(*qApp));
}

TEST(QtLook, ScreensAreDrawnInAProportionalFace)
{
    const QFontInfo face(QApplication::font());
    EXPECT_EQ(face.family(), "Liberation Sans");
    EXPECT_FALSE(face.fixedPitch());
}

} // namespace
