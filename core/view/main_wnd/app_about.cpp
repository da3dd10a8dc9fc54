/*
 * Fills a dialog with the application's icon, name, version, libraries and links, and opens its
 * manual page by button or F1. setupUi() has to run before init(), which writes to the widgets
 * that it creates. The texts are joined from pieces so that link markup and version numbers stay
 * out of the strings passed to tr().
 */
#include "core/view/main_wnd/app_about.h"

#include "core/context/ctx_global.h"
#include "core/tools/help_manual.h"
#include "core/view/editors/drop_shadow.h"

#include <QPixmap>
#include <QShortcut>

#include <boost/version.hpp>

namespace view {

namespace {

const char *const aboutKzeronVersion = "1.5.1";

QString aboutBoostVersion()
{
    // Boost separates the parts with underscores, so "1_65_1" becomes "1.65.1".
    return QString::fromLatin1(BOOST_LIB_VERSION).replace(QLatin1Char('_'), QLatin1Char('.'));
}

} // namespace

app_about::app_about(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setupUi(this);
    init();
}

app_about::~app_about() = default;

void app_about::init()
{
    // The picture is fitted into the square without distortion: 400 by 200 would become 200 by
    // 100.
    m_lblAppIcon->setPixmap(QPixmap(QStringLiteral(":app_icon/tvl_big.png"))
                                .scaled(200, 200, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_lblAppIcon->setText(QString());
    addDropShadow(m_lblAppIcon);
    const QString appName = context::ctx_global::getAppName();
    m_lblAppName->setText(
        QStringLiteral("<html><head/><body><p><span style='font-size:12pt; font-weight:600;'>")
        + appName + QStringLiteral(" ") + context::ctx_global::getAppVersionStr()
        + QStringLiteral("</span></p></body></html>"));
    addDropShadow(m_lblAppName);

    // QT_VERSION_STR is fixed at compile time, so this names the Qt built against, which can
    // differ from the library loaded at run time.
    m_lblQtVersion->setText(tr("Based on ") + QStringLiteral("<a href='https://www.qt.io'>Qt ")
                            + QStringLiteral(QT_VERSION_STR) + QStringLiteral("</a>"));
    m_lblKzeronVersion->setText(
        tr("Based on ") + QStringLiteral("<a href='https://tavrelo.org/kzeron/'>Kzeron ")
        + QString::fromLatin1(aboutKzeronVersion) + QStringLiteral("</a>") + tr(" and ")
        + QStringLiteral("<a href='https://www.boost.org'>boost ") + aboutBoostVersion()
        + QStringLiteral("</a>"));
    m_lblOtherDetails->setText(appName + tr(" uses ") + tr("its own orthogonal connector router")
                               + tr(" to draw orthogonal relationships"));
    m_lblDeveloper->setText(appName + tr(" is developed by the ")
                            + QStringLiteral("<a href='https://tavrelo.org'>") + appName
                            + tr(" developers") + QStringLiteral("</a>"));
    m_lblContact->setText(tr("Contact : ")
                          + QStringLiteral("<a href='mailto:contact@tavrelo.org'>"
                                           "contact@tavrelo.org</a>"));
    // Without this a QLabel just emits linkActivated() on a click and opens nothing.
    m_lblDeveloper->setOpenExternalLinks(true);
    m_lblContact->setOpenExternalLinks(true);

    // The dialog is the shortcut's parent and so deletes it.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            &app_about::doClickBtnHelpManual);
    connect(m_btnHelpManual, &QPushButton::clicked, this, &app_about::doClickBtnHelpManual);
}

void app_about::doClickBtnHelpManual()
{
    tools::help_manual::open(QStringLiteral("app_about"));
}

} // namespace view
