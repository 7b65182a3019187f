#pragma once

#include <deque>
#include <map>

#include "engine/component.h"
#include "engine/controls/image.h"
#include "engine/routine.h"
#include "engine/services.h"

namespace cardhall {

// Downloads pictures into views, one at a time. Their addresses come from other players, so what
// fails, stalls or is too large is dropped, and the view keeps what it showed.
class WebRawImageManager : public Component, public Singleton<WebRawImageManager> {
public:
    // With `issave` the picture is kept for the run. A view gets only the picture last asked for.
    void AddImage(const Ref<Picture>& img, std::string url, bool issave);
    // Keeps any picture still to come from a view that now shows something else.
    void Forget(const Ref<Picture>& img);

private:
    struct DownLoadTexPak {
        std::string url;
        bool save = false;
        Ref<Picture> view;
    };

    void OnTick() override;

    Routine RequestImage();
    void Finish(const std::shared_ptr<Texture>& texture);

    // By address rather than by its hash, which another player could make collide.
    std::map<std::string, std::shared_ptr<Texture>> _textures;
    // The request being served stays at the front.
    std::deque<DownLoadTexPak> _requestQueue;
    Task _download;
};

}  // namespace cardhall
