#include "foundation/console/ServiceManager.h"

ServiceManager* ServiceManager::current = nullptr;

ServiceManager::ServiceManager()
{
    current = this;
}

ServiceManager::~ServiceManager()
{
    if (current == this)
        current = nullptr;
}

void ServiceManager::DeliverOutput() {}
