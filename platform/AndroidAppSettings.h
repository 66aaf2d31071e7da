#pragma once
// The application's page in the Android system settings, where the player grants the gallery
// permission. The gallery service of an Android build calls this from OpenAppSettings.
namespace platform {

// False when it could not be opened (and always on other systems).
bool OpenAndroidAppSettings();

}  // namespace platform
