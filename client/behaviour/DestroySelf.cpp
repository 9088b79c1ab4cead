/*
 * Each enable schedules the invokable registered in the constructor; when it fires, the flag picks
 * how the object is given up.
 */
#include "client/behaviour/DestroySelf.hpp"

#include "platform/content/TemplateCatalog.hpp"
#include "platform/engine/GameObject.hpp"

DestroySelf::DestroySelf() { DefineInvokable("DestroySelf", [this] { RemoveObject(); }); }

void DestroySelf::OnEnable() { Invoke("DestroySelf", _duration); }

void DestroySelf::RemoveObject() {
    if (IsFromAddressable) content::TemplateCatalog::Main().ReleaseInstance(gameObject());
    else engine::GameObject::Destroy(gameObject());
}
