#pragma once

#include <QLabel>
#include <QWidget>

namespace kivo {

struct AppContext;
class TDM;

// The window the program opens with: checks that the suite started it, connects to the
// database through the first dataset, takes the entity from the user's registry key and
// shows the year, entity and version.
class StartWindow : public QWidget {
    Q_OBJECT
public:
    StartWindow(AppContext &context, TDM &dm, QWidget *parent = nullptr);

    // True when the first argument was not "ok": the program ends once the loop starts.
    bool endRequested() const { return m_endRequested; }

    // Full path of the station file ParamCheque.ini.
    QString ChequeSettingsFile;

    QLabel *lblAno = nullptr;
    QLabel *lblEntidade = nullptr;
    QLabel *lblVersao = nullptr;
    QLabel *lblConexao = nullptr;

    // The caption and the labels' contents, read from the registry and CADCLI.
    void FormShow();

private:
    void FormCreate();

    AppContext &m_context;
    TDM &m_dm;
    bool m_endRequested = false;
};

} // namespace kivo
