// What all of AdMob's wrappers need: the SDK, their unit ids, and the way back to the main thread.
#pragma once

#include <string>

#include "platform/core/Backend.h"
#include "platform/scene/Component.h"
#include "platform/services/AdMob.h"

namespace KorvelRemoteAds {

inline admob::Sdk& AdmobSdk() { return Backend<admob::Sdk>::Get(); }

/// `ownId`, or the format's test unit while test ads are on.
std::string AdmobUnitID(const std::string& ownId, admob::Format format);
void LogAdmobPaid(const std::string& name, const admob::PaidValue& paid);
/// The error's message; empty when there is none.
inline std::string MessageOf(const admob::MaybeError& error) { return error ? error->message : ""; }

/// A callback for the SDK, which may call it on any thread. It only queues `work` with its arguments for
/// the main thread, where it is dropped if `owner` has gone meanwhile.
template <class Work>
auto Queued(Component& owner, Work work) {
  return [&sdk = AdmobSdk(), owner = Ref<Component>(owner), work](auto... arguments) {
    sdk.RunOnNextUpdate([=] {
      if (owner) work(arguments...);
    });
  };
}

}  // namespace KorvelRemoteAds
