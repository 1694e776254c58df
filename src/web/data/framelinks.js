// Gathers the links of this document with those of its frames spliced in at each frame's place,
// and hands them up to the parent frame, so the top document knows every link in document order.
// Runs in every frame, in the program's own script world (pages cannot see or change it).
(function () {
    if (window.__tallyglassLinks)
        return;
    var frameLinks = new Map();

    function collect() {
        var result = [];
        var nodes = document.querySelectorAll('a[href], area[href], iframe, frame');
        for (var i = 0; i < nodes.length; ++i) {
            var node = nodes[i];
            var tag = node.tagName.toLowerCase();
            if (tag === 'iframe' || tag === 'frame') {
                var links = frameLinks.get(node.contentWindow);
                if (links)
                    result = result.concat(links);
            } else {
                result.push(node.href);
            }
        }
        return result;
    }

    function report() {
        if (window.parent !== window)
            window.parent.postMessage({tallyglassFrameLinks: collect()}, '*');
    }

    window.addEventListener('message', function (event) {
        if (!event.data || !Array.isArray(event.data.tallyglassFrameLinks))
            return;
        frameLinks.set(event.source, event.data.tallyglassFrameLinks);
        report();
    });

    window.__tallyglassLinks = collect;
    report();
})();
