#pragma once

#include "Models/Extensions/ExtensionManager.h"
#include "Models/Extensions/StoredExtensionsTest.h"
#include "Models/Extensions/TestExtension.h"

// A manager on a temporary home.
namespace {
class ExtensionManagerTest : public StoredExtensionsTest<ExtensionManager> {};
} // namespace
