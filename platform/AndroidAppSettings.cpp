/*
 * Opens the system's details page for the running application by building an Android intent
 * through JNI; on other systems the function just returns false. The steps depend on each other:
 * the activity gives the package name, the name goes into a URI, and the URI goes into the intent
 * that the activity starts. Local releases the Java references on every return path, and Failed
 * turns a Java exception into an early false.
 */
#include "platform/AndroidAppSettings.h"

#ifdef __ANDROID__
#include <SDL.h>
#include <SDL_system.h>
#include <jni.h>
#endif

namespace platform {

#ifdef __ANDROID__

namespace {

// A local reference released when it goes out of scope.
class Local {
  public:
    // Takes over the reference, which may be null. Without the release, local references would
    // pile up until the native code returns to Java.
    Local(JNIEnv* env, jobject o) : env_(env), o_(o) {}
    ~Local() {
        if (o_) env_->DeleteLocalRef(o_);
    }
    // A copy would delete the same reference twice.
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;
    jobject get() const { return o_; }
    explicit operator bool() const { return o_ != nullptr; }

  private:
    JNIEnv* env_;
    jobject o_;
};

// Clears the exception as well as reporting it, since most JNI calls are not allowed while one is
// pending.
bool Failed(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace

bool OpenAndroidAppSettings() {
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    if (!env) return false;
    // The running activity, its package name, "package:<name>", then the details page of
    // that package as a new task.
    Local activity(env, static_cast<jobject>(SDL_AndroidGetActivity()));
    if (!activity) return false;
    Local activityClass(env, env->GetObjectClass(activity.get()));
    jmethodID getPackageName = env->GetMethodID(static_cast<jclass>(activityClass.get()),
                                                "getPackageName", "()Ljava/lang/String;");
    // Failed comes first in these tests so that it runs even when the result is null; testing the
    // null alone would return with the exception still pending.
    if (Failed(env) || !getPackageName) return false;
    Local packageName(env, env->CallObjectMethod(activity.get(), getPackageName));
    if (Failed(env) || !packageName) return false;

    Local uriClass(env, env->FindClass("android/net/Uri"));
    if (Failed(env) || !uriClass) return false;
    jmethodID fromParts = env->GetStaticMethodID(
        static_cast<jclass>(uriClass.get()), "fromParts",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Landroid/net/Uri;");
    Local scheme(env, env->NewStringUTF("package"));
    Local uri(env, env->CallStaticObjectMethod(static_cast<jclass>(uriClass.get()), fromParts,
                                               scheme.get(), packageName.get(), nullptr));
    if (Failed(env) || !uri) return false;

    Local intentClass(env, env->FindClass("android/content/Intent"));
    if (Failed(env) || !intentClass) return false;
    // Borrowed from intentClass, which must stay in scope while this is used.
    auto* ic = static_cast<jclass>(intentClass.get());
    jmethodID ctor = env->GetMethodID(ic, "<init>", "(Ljava/lang/String;Landroid/net/Uri;)V");
    Local action(env, env->NewStringUTF("android.settings.APPLICATION_DETAILS_SETTINGS"));
    Local intent(env, env->NewObject(ic, ctor, action.get(), uri.get()));
    if (Failed(env) || !intent) return false;
    jmethodID addCategory =
        env->GetMethodID(ic, "addCategory", "(Ljava/lang/String;)Landroid/content/Intent;");
    Local category(env, env->NewStringUTF("android.intent.category.DEFAULT"));
    // addCategory and setFlags return the intent itself as a new local reference; r1 and r2 exist
    // to release those.
    Local r1(env, env->CallObjectMethod(intent.get(), addCategory, category.get()));
    jmethodID setFlags = env->GetMethodID(ic, "setFlags", "(I)Landroid/content/Intent;");
    constexpr jint kNewTask = 268435456;  // FLAG_ACTIVITY_NEW_TASK
    Local r2(env, env->CallObjectMethod(intent.get(), setFlags, kNewTask));
    if (Failed(env)) return false;

    jmethodID startActivity = env->GetMethodID(static_cast<jclass>(activityClass.get()),
                                               "startActivity", "(Landroid/content/Intent;)V");
    env->CallVoidMethod(activity.get(), startActivity, intent.get());
    // startActivity returns nothing, so an exception is the one sign of failure here.
    return !Failed(env);
}

#else

bool OpenAndroidAppSettings() {
    return false;
}

#endif

}  // namespace platform
