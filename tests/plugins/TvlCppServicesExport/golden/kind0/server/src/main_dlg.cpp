/************************************************************************************************
** File created by Tavrelo 1.2.9 (<date>) : please, do NOT modify this file ! **
************************************************************************************************/

#include "../include/precompiled.h"

#include <QtCore/qdatetime.h>
#include <QtCore/qdir.h>
#include <QtGui/qpixmap.h>
#include <QtSql/qsqldatabase.h>
#include <QtWidgets/qapplication.h>
#include <QtWidgets/qfiledialog.h>
#include <QtWidgets/qmessagebox.h>

#include "../include/main_dlg.h"

#include <Kzeron_Impl.h>

main_dlg::main_dlg(QWidget * parent) : QWidget(parent)
{
   init();
}

main_dlg::~main_dlg()
{
   stopServer();
}

void main_dlg::init()
{
   setupUi(this);

   QObject::connect(m_btnStartStop, &QPushButton::clicked, this, &main_dlg::doBtnStartStop);
   QObject::connect(m_btnPluginPath, &QPushButton::clicked, this, &main_dlg::doBtnPluginPath);
   QObject::connect(m_cboSerializationType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &main_dlg::doCboSerializationTypeChanged);

   typedef kz::service::KzConnect type_connect;
   static const struct { const char * text; type_connect::serialization_type type; } lstSerialization[] = {
      { "0- serialization_binary", type_connect::serialization_binary },
      { "1- serialization_xml", type_connect::serialization_xml },
      { "2- serialization_text", type_connect::serialization_text },
      { "3- serialization_portable_binary", type_connect::serialization_portable_binary },
      { "4- serialization_wide_binary", type_connect::serialization_wide_binary },
      { "5- serialization_wide_xml", type_connect::serialization_wide_xml },
      { "6- serialization_wide_text", type_connect::serialization_wide_text },
      { "7- serialization_polymorphic_binary", type_connect::serialization_polymorphic_binary },
      { "8- serialization_polymorphic_xml", type_connect::serialization_polymorphic_xml },
      { "9- serialization_polymorphic_text", type_connect::serialization_polymorphic_text },
      { "10- serialization_qt", type_connect::serialization_qt },
      { "11- serialization_json", type_connect::serialization_json }
   };
   for (const auto & serialization : lstSerialization)
   { m_cboSerializationType->addItem(QString::fromLatin1(serialization.text), QVariant(static_cast<int>(serialization.type))); }
   const int currentSerialization = static_cast<int>(type_connect::getSingleton()->getSerializationType());
   m_cboSerializationType->setCurrentIndex(m_cboSerializationType->findData(QVariant(currentSerialization)));

   m_cboDatabaseDriver->addItems(QSqlDatabase::drivers());
   m_spinPortNumber->setValue(7698);
   m_spinThreadCount->setValue(type_connect::getSingleton()->getThreadCount());
   doServerIsRunning(false, nullptr);
}

void main_dlg::loadServices()
{
   QApplication::setOverrideCursor(Qt::WaitCursor);
   m_lstPlugins = type_plugin_loader::getListOfPluginsByDir(m_txtPluginPath->text());
   if (! m_lstPlugins.isEmpty())
   {
      m_lstPluginsLoaded->clear();
      for (const auto & plugin : m_lstPlugins) { m_lstPluginsLoaded->addItem(plugin.second->getName()); }
   }
   QApplication::restoreOverrideCursor();
}

void main_dlg::unloadServices()
{
   for (const auto & plugin : m_lstPlugins) { plugin.first->unload(); }
   m_lstPlugins.clear();
   m_lstPluginsLoaded->clear();
}

void main_dlg::startServer()
{
   typedef kz::service::KzConnect type_connect;
   type_connect::getSingleton()->setPort(m_spinPortNumber->value());
   type_connect::getSingleton()->setThreadCount(m_spinThreadCount->value());
   type_connect::getSingleton()->setSerializationType(static_cast<type_connect::serialization_type>(m_cboSerializationType->currentData().toInt()));
   type_connect::getSingleton()->setCompressData(m_chkCompressData->isChecked());
   type_connect::getSingleton()->setEncryptData(m_chkEncryptData->isChecked());

   m_pThreadPool = std::make_shared<kz::service::KzThreadPool>();
   QObject::connect(m_pThreadPool.get(), &kz::service::KzThreadPool::error, this, &main_dlg::doError);
   QObject::connect(m_pThreadPool.get(), &kz::service::KzThreadPool::serverIsRunning, this, &main_dlg::doServerIsRunning);
   QObject::connect(m_pThreadPool.get(), &kz::service::KzThreadPool::transactionFinished, this, &main_dlg::doTransactionFinished);
   m_pThreadPool->start();

   kz::KzSqlDatabase::getSingleton()->setDriverName(m_cboDatabaseDriver->currentText());
   kz::KzSqlDatabase::getSingleton()->setDatabaseName(m_txtDatabaseName->text());
   kz::KzSqlDatabase::getSingleton()->setConnectOptions(m_txtDatabaseConnectOptions->text());
   kz::KzSqlDatabase::getSingleton()->setHostName(m_txtDatabaseHost->text());
   kz::KzSqlDatabase::getSingleton()->setPort(m_txtDatabasePort->text().toInt());
   kz::KzSqlDatabase::getSingleton()->setUserName(m_txtDatabaseUser->text());
   kz::KzSqlDatabase::getSingleton()->setPassword(m_txtDatabasePassword->text());
}

void main_dlg::stopServer()
{
   if (! m_pThreadPool) { return; }
   m_pThreadPool->disconnect();
   m_pThreadPool.reset();
   m_txtTransaction->clear();
   m_txtError->clear();
   doServerIsRunning(false, nullptr);
   kz::KzSqlDatabase::closeAllDatabases();
}

QString main_dlg::transactionText(kz::service::KzTransaction_ptr transaction)
{
#ifdef _KZ_ENABLE_BOOST_SERIALIZATION_XML
   QString text = kz::serialization::xml::to_string(* transaction);
#else // _KZ_ENABLE_BOOST_SERIALIZATION_XML
   QString text = transaction->getInfos();
#endif // _KZ_ENABLE_BOOST_SERIALIZATION_XML
   return text.replace(QStringLiteral("\t"), QStringLiteral("    "));
}

void main_dlg::doBtnStartStop()
{
   if (! m_pThreadPool && m_lstPlugins.isEmpty())
   {
      QString msg = QStringLiteral("No services plugin loaded : unable to start server.");
      msg += QStringLiteral("\n\nPlease define a plugin path where your services plugins (and all plugins dependencies) are located.");
      msg += QStringLiteral("\n\nIf you have some issues to load your plugins, please set 'QT_DEBUG_PLUGINS' environment variable to value '1'.");
      QMessageBox::warning(this, QStringLiteral("TvlGenericServicesServer application"), msg);
      return;
   }

   QApplication::setOverrideCursor(Qt::WaitCursor);
   if (m_pThreadPool) { stopServer(); }
   else { startServer(); }
   QApplication::restoreOverrideCursor();
}

void main_dlg::doBtnPluginPath()
{
   stopServer();
   unloadServices();
   QString dir = QFileDialog::getExistingDirectory(this, QString(), m_txtPluginPath->text(), QFileDialog::ShowDirsOnly);
   if (dir.isEmpty()) { return; }
   m_txtPluginPath->setText(QDir::toNativeSeparators(dir));
   loadServices();
}

void main_dlg::doCboSerializationTypeChanged(int index)
{
   m_cboSerializationType->setToolTip((index < 0) ? QString() : m_cboSerializationType->itemText(index));
}

void main_dlg::doServerIsRunning(bool running, kz::service::KzServer * server)
{
   Q_UNUSED(server);
   m_imgIsRunning->setText(QString());
   m_imgIsRunning->setPixmap(QPixmap(running ? QStringLiteral(":/run") : QStringLiteral(":/stop")));
   m_btnStartStop->setText(running ? QStringLiteral("Stop Server") : QStringLiteral("Start Server"));
   m_spinPortNumber->setEnabled(! running);
   m_spinThreadCount->setEnabled(! running);
   m_cboSerializationType->setEnabled(! running);
   m_chkCompressData->setEnabled(! running);
   m_chkEncryptData->setEnabled(! running);
}

void main_dlg::doError(const QString & err, kz::service::KzTransaction_ptr transaction)
{
   if (err.isEmpty()) { m_txtError->clear(); return; }
   QString text = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")) + QStringLiteral(" : ") + err;
   if (transaction) { text += QStringLiteral("\r\n\r\n") + transactionText(transaction); }
   m_txtError->setPlainText(text.replace(QStringLiteral("\t"), QStringLiteral("    ")));
}

void main_dlg::doTransactionFinished(kz::service::KzTransaction_ptr transaction)
{
   if (! transaction) { m_txtTransaction->clear(); return; }
   m_txtTransaction->setPlainText(transactionText(transaction));
}
