#pragma once

// The global database of the installation: one SQLite file per user in the
// application data directory, created on first use and upgraded in place.
// Also the home of the program's name and version and of the main window
// pointer that every subsystem reaches.

#include "core/context/ctx_base.h"
#include "core/context/window_modes.h"
#include "core/mapping/support/kz_singleton.h"

#include <QString>

#include <cstddef>
#include <memory>

namespace model {
class global_params;
}

namespace view {
class main_wnd;
}

namespace context {

class ctx_global : public ctx_base, public kz::KzSingleton<ctx_global>
{
    Q_OBJECT
    friend class kz::KzSingleton<ctx_global>;

public:
    ~ctx_global() override;

    // Finds or creates the file on first use, then switches to it unless it
    // is current already, checking its version.
    void load() override;

    // Empty before the first load.
    static std::shared_ptr<model::global_params> getGlobalParams();
    static view::main_wnd *getMainWnd();
    // Registers the window by its two faces at once: the views reach it by
    // its type, the contexts read only its modes. The caller knows the
    // window's type, so the conversion to its modes happens there.
    template <class Window>
    static void setMainWnd(Window *mainWnd)
    {
        registerMainWnd(mainWnd, mainWnd);
    }
    static void setMainWnd(std::nullptr_t) { registerMainWnd(nullptr, nullptr); }
    // The registered main window's "--viewer_mode"; false without a window.
    static bool isViewerMode();
    // The registered main window's "--log_sql"; false without a window.
    static bool isLogSql();
    // Loads the global database; nothing without an application object.
    static void loadContext();
    // For a run that must write nothing (help asked): from now on the global
    // database is read, when it exists, through a read-only connection, and
    // neither its folder nor the file is ever made or upgraded.
    static void writeNothing();
    // What made the global database unusable at its first load (unreadable,
    // not an SQLite file, damaged, its settings row unreadable), naming the
    // file; empty when nothing did. Such a file is then only read, never
    // written, and the settings keep their defaults where it fails.
    static QString getLoadProblem();

    static QString getAppName();
    static long getAppVersion();
    static QString getAppVersionStr();
    static QString getAppHelpManualUrl();

private:
    ctx_global();

    static void registerMainWnd(view::main_wnd *mainWnd, const window_modes *modes);

    // Finds the file's path once; false when no directory can hold it.
    bool prepareFileName(bool &creation);
    // Creates the whole file, or nothing; false on failure.
    [[nodiscard]] bool createDatabase();
    void checkVersion();
    // Runs the upgrade steps that the stored version calls for; the file is
    // stamped with the program's version only when all of them succeeded.
    void updateDatabase(long storedVersion);

    QString updateDatabase_From_1_1_1_To_1_1_2();
    QString updateDatabase_From_1_1_2_To_1_1_3();
    QString updateDatabase_From_1_1_6_To_1_1_7();
    QString updateDatabase_From_1_2_1_001_To_1_2_1_002();
    QString updateDatabase_From_1_2_5_001_To_1_2_5_002();

    QString m_sDatabaseFileName;
    bool m_bWriteNothing = false;
    bool m_bFileChecked = false;
    QString m_sLoadProblem;
    std::shared_ptr<model::global_params> m_pGlobalParams;
    view::main_wnd *m_pMainWnd = nullptr;
    const window_modes *m_pWindowModes = nullptr;
};

} // namespace context
