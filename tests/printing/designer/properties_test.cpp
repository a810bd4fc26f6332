/*
 * Tests the property panel's three pages, which edit elements, bands and the page. The choose and
 * type helpers imitate the user by setting a widget and then emitting the signal that a real user
 * action would emit. Each edit is checked on the template held by model(), on the position of the
 * undo stack, and by undoing it. Values the panel refuses must leave the template and the undo
 * stack as they were and show a message.
 */
#include "DesignerFixture.h"

#include "report/designer/BandProperties.h"
#include "report/designer/ElementProperties.h"
#include "report/designer/PageProperties.h"
#include "report/designer/PropertyPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <functional>

namespace kivo::test {
namespace {

// As the user picks an entry of a list.
void choose(QComboBox *box, const QString &text)
{
    // findText returns -1 when the entry is missing. The assertion then names that text and leaves
    // the helper early.
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    // activated is only emitted for user choices, not by setCurrentIndex, so it is sent by hand.
    emit box->activated(index);
}

void type(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    // Setting the text does not emit editingFinished, so it is emitted here as if the user had
    // left the field.
    emit edit->editingFinished();
}

// A fixture that gives direct access to the three pages of the dialog's property panel.
class Properties : public DesignerFixture {
protected:
    ElementProperties &elements() { return *dialog().pnPropriedades->elementPage; }
    BandProperties &band() { return *dialog().pnPropriedades->bandPage; }
    PageProperties &page() { return *dialog().pnPropriedades->pagePage; }
};

// One element control case: a trace label, an edit through one control, and a test of whether the
// element shows that edit.
struct ElementCase {
    const char *what;
    std::function<void(ElementProperties &)> edit;
    std::function<bool(const ReportElement &)> changed;
};

TEST_F(Properties, EachElementControlEditsTheTemplateAsOneUndoStep)
{
    // Each case edits dbBanco through one control. The exact comparisons of 12.345 and 4.233
    // require the spin boxes to keep all three decimals.
    const ElementCase cases[] = {
        {"left", [](auto &p) { p.edLeft->setValue(12.345); }, [](auto &e) { return e.left == 12.345; }},
        {"height", [](auto &p) { p.edHeight->setValue(4.233); }, [](auto &e) { return e.height == 4.233; }},
        {"field", [](auto &p) { choose(p.cbCampo, "CONTA_DESCRICAO"); }, [](auto &e) { return e.field == "CONTA_DESCRICAO"; }},
        {"pipeline", [](auto &p) { choose(p.cbPipeline, "EMPENHOS"); }, [](auto &e) { return e.pipeline == "EMPENHOS"; }},
        {"font", [](auto &p) { choose(p.cbFonte, "Arial"); }, [](auto &e) { return e.font.family == "Arial"; }},
        {"size", [](auto &p) { p.edTamanhoFonte->setValue(14); }, [](auto &e) { return e.font.pointSize == 14; }},
        {"bold", [](auto &p) { p.ckNegrito->setChecked(true); }, [](auto &e) { return e.font.bold; }},
        {"alignment", [](auto &p) { choose(p.cbAlinhamento, "Direita"); },
         [](auto &e) { return e.alignment == ElementAlignment::Right; }},
        {"rotation", [](auto &p) { choose(p.cbRotacao, "90"); }, [](auto &e) { return e.rotation == 90; }},
        {"opaque", [](auto &p) { p.ckTransparente->setChecked(false); }, [](auto &e) { return !e.transparent; }},
        {"auto-size", [](auto &p) { p.ckAutoAjuste->setChecked(true); }, [](auto &e) { return e.autoSize; }},
        {"word wrap", [](auto &p) { p.ckQuebraLinha->setChecked(true); }, [](auto &e) { return e.wordWrap; }},
        {"never cut", [](auto &p) { p.ckTextoInteiro->setChecked(true); }, [](auto &e) { return e.fitText; }},
        {"format", [](auto &p) { choose(p.cbFormato, "#,0.00;-#,0.00"); },
         [](auto &e) { return e.displayFormat == "#,0.00;-#,0.00"; }},
        {"name", [](auto &p) { type(p.edNome, "dbAgencia"); }, [](auto &e) { return e.name == "dbAgencia"; }},
    };
    for (const ElementCase &c : cases) {
        SCOPED_TRACE(c.what);
        model().select({ref("dbBanco")});
        // Records the undo position so the test can check that the edit adds exactly one step.
        const int steps = model().undoStack().index();
        c.edit(elements());
        // The element is found again through the selection, not by name, because the name case
        // renames dbBanco.
        const ElementRef r = model().selection().value(0);
        ASSERT_NE(model().element(r), nullptr);
        EXPECT_TRUE(c.changed(*model().element(r)));
        EXPECT_EQ(model().undoStack().index(), steps + 1);
        model().undoStack().undo();
        // Undoing must restore the old value, so the changed test fails again.
        EXPECT_FALSE(c.changed(*model().element(r)));
    }
}

// The field list must hold the fields of dbBanco's own pipeline but not pVALOR, and show its
// current field BANCO.
TEST_F(Properties, TheFieldListOffersTheFieldsOfTheElementsPipeline)
{
    model().select({ref("dbBanco")});
    QStringList offered;
    for (int i = 0; i < elements().cbCampo->count(); ++i)
        offered << elements().cbCampo->itemText(i);
    for (const char *field : {"BANCO", "AGENCIA", "EXTENSO_LINHA1", "HISTORICO", "CODLO"})
        EXPECT_TRUE(offered.contains(field)) << field;
    EXPECT_FALSE(offered.contains("pVALOR"));
    EXPECT_EQ(elements().cbCampo->currentText(), "BANCO");
}

// With two elements selected, setting top to 9 and the font size to 8 changes both of them.
// Coordinates that were not edited keep their own values.
TEST_F(Properties, AnEditAppliesToEverySelectedElement)
{
    model().select({ref("lblBanco"), ref("dbBanco")});
    elements().edTop->setValue(9);
    elements().edTamanhoFonte->setValue(8);
    for (const char *name : {"lblBanco", "dbBanco"}) {
        EXPECT_DOUBLE_EQ(element(name).top, 9);
        EXPECT_DOUBLE_EQ(element(name).font.pointSize, 8);
    }
    EXPECT_DOUBLE_EQ(element("dbBanco").left, 40); // other coordinates untouched
}

TEST_F(Properties, ANameAlreadyInUseIsRefusedWithAMessage)
{
    model().select({ref("lblBanco")});
    // The rename to a name already taken is refused: lblBanco keeps its name, the edit box shows
    // it again, and no undo step is pushed.
    type(elements().edNome, "dbBanco");
    EXPECT_NE(model().design().element("lblBanco"), nullptr);
    EXPECT_EQ(m_prompt.texts(), QStringList{"Já existe um elemento com o nome \"dbBanco\" no relatório."});
    EXPECT_EQ(elements().edNome->text(), "lblBanco");
    EXPECT_EQ(model().undoStack().count(), 0);
}

TEST_F(Properties, BandHeightAndGroupFieldAndABlankGroupFieldIsRefused)
{
    // The scripted input BANCO becomes the group field of the new group header. Adding the band
    // selects it and switches the panel to the band page.
    m_prompt.answerInput(QStringLiteral("BANCO"));
    dialog().addBand(BandType::GroupHeader);
    const int group = model().selectedBand();
    ASSERT_GE(group, 0);
    EXPECT_EQ(model().design().bands[group].groupField, "BANCO");
    EXPECT_EQ(dialog().pnPropriedades->currentWidget(), &band());

    band().edAlturaFaixa->setValue(7.5);
    choose(band().cbCampoGrupo, "AGENCIA");
    EXPECT_DOUBLE_EQ(model().design().bands[group].height, 7.5);
    EXPECT_EQ(model().design().bands[group].groupField, "AGENCIA");

    // Choosing the empty entry is refused with a message and keeps AGENCIA as the group field.
    choose(band().cbCampoGrupo, "");
    EXPECT_EQ(model().design().bands[group].groupField, "AGENCIA");
    EXPECT_EQ(m_prompt.texts().last(), "Informe o campo do grupo.");
    // What the designer keeps can be read back.
    EXPECT_NO_THROW(ReportTemplate::fromJson(model().design().toJson()));
}

TEST_F(Properties, PagePaperOrientationAndMargins)
{
    // Selecting band -1 means no band, which shows the page properties.
    model().selectBand(-1);
    ASSERT_EQ(dialog().pnPropriedades->currentWidget(), &page());
    // Landscape swaps A4 to 297 by 210. Letter keeps the orientation at 279.4 wide, and going back
    // to portrait gives 215.9.
    choose(page().cbOrientacao, "Paisagem");
    EXPECT_DOUBLE_EQ(model().design().page.width, 297);
    EXPECT_DOUBLE_EQ(model().design().page.height, 210);
    choose(page().cbPapel, "Letter");
    EXPECT_EQ(model().design().page.paperName, "Letter");
    EXPECT_DOUBLE_EQ(model().design().page.width, 279.4); // still landscape
    page().edMargemEsquerda->setValue(6.35);
    EXPECT_DOUBLE_EQ(model().design().page.margins.left, 6.35);
    choose(page().cbOrientacao, "Retrato");
    EXPECT_DOUBLE_EQ(model().design().page.width, 215.9);
    // Four undos revert the four edits: orientation, paper, margin and orientation again. The
    // result is A4 portrait with the left margin of 6.
    for (int i = 0; i < 4; ++i)
        model().undoStack().undo();
    EXPECT_EQ(model().design().page.paperName, "A4");
    EXPECT_DOUBLE_EQ(model().design().page.width, 210);
    EXPECT_DOUBLE_EQ(model().design().page.margins.left, 6);
}

} // namespace
} // namespace kivo::test
