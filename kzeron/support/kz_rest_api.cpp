#include "kzeron/support/kz_rest_api.h"

namespace kz {

KzRestApi::KzRestApi(QObject *parent) : QObject(parent) {}

KzRestApi::~KzRestApi() = default;

} // namespace kz
