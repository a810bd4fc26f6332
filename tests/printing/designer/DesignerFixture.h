#pragma once

#include "FixedClock.h"
#include "ScriptedPrompt.h"
#include "TestEnvironment.h"
#include "context/AppContext.h"
#include "report/designer/DesignCanvas.h"
#include "report/designer/DesignModel.h"
#include "report/designer/ReportDesignerDialog.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace kivo::test {

// A designer window (not shown modally) on a small copy report: a detail band with a
// label "Banco:" at (10, 5) and the data field BANCO at (40, 5), sample row BANCO = "001".
class DesignerFixture : public ::testing::Test {
public:
    static ReportTemplate sampleDesign();
    static ReportData sampleData();

protected:
    void SetUp() override;

    ReportDesignerDialog &dialog() { return *m_dialog; }
    DesignModel &model() { return m_dialog->model(); }
    DesignCanvas &canvas() { return *m_dialog->canvas; }
    const ReportElement &element(const QString &name) { return *model().design().element(name); }
    ElementRef ref(const QString &name) const;
    // The canvas pixel at a point given in millimetres on the page.
    QPoint pixel(QPointF mm) { return canvas().toPixels(mm).toPoint(); }

    QTemporaryDir m_dir;
    ScriptedPrompt m_prompt;
    FixedClock m_clock;
    TestEnvironment m_environment;
    AppContext m_context;
    std::unique_ptr<ReportDesignerDialog> m_dialog;
};

} // namespace kivo::test
