#pragma once

// The file names of the picture algorithm libraries, which the program loads as plugin modules on
// their first call (see Common/Modules/PluginModule.h); pages ask pluginModuleFailure with these names.
constexpr const char kContouraModule[] = "libContoura.so.1";
constexpr const char kFusiqModule[] = "libFusiq.so.1";
constexpr const char kScalvoModule[] = "libScalvo.so.1";
constexpr const char kSeamoraModule[] = "libSeamora.so.1";
