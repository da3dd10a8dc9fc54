#include "core/view/main_wnd/project_welcome.h"

#include "core/context/ctx_global.h"
#include "core/tools/help_manual.h"
#include "core/view/editors/drop_shadow.h"
#include "core/view/main_wnd/main_wnd.h"

#include <QPalette>
#include <QPixmap>

namespace view {

project_welcome::project_welcome(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setupUi(this);
    init();
}

project_welcome::~project_welcome() = default;

void project_welcome::init()
{
    main_wnd *window = context::ctx_global::getMainWnd();
    if (!window)
        return;
    connect(m_btnOpenProject, &QPushButton::clicked, window, &main_wnd::doOpenProject);
    connect(m_btnNewProject, &QPushButton::clicked, window, &main_wnd::doNewProject);
    connect(m_btnHelpManual, &QPushButton::clicked, this, &project_welcome::doClickBtnHelpManual);

    addDropShadow(m_lblAppIcon);
    m_lblAppIcon->setText(QString());
    m_lblAppIcon->setPixmap(QPixmap(QStringLiteral(":app_icon/tvl_big.png"))
                                .scaled(200, 200, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    addDropShadow(m_lblProjectWelcome);
    addDropShadow(m_btnOpenProject);
    addDropShadow(m_btnNewProject);
    addDropShadow(m_btnHelpManual);

    QPalette background = palette();
    background.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white));
    setPalette(background);
    setAutoFillBackground(true);
}

void project_welcome::doClickBtnHelpManual()
{
    tools::help_manual::open();
}

} // namespace view
