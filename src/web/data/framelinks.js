// Gathers the links of a document with those of its frames spliced in at each frame's place, in
// document order. Runs in every frame, in the program's own script world, so pages can neither see
// nor change it. Frames of another origin are asked by message; each answers with its own links
// and those of its frames. Only asks carrying this session's token are answered, so a page cannot
// make a frame of another origin hand it its links.
(function() {
if (window.__tallyglassGather)
    return;
var token = '@TOKEN@';
var FrameWaitMs = 1500;
var waiting = {};
var nextAsk = 0;

function isFrame(node) {
    var tag = node.tagName.toLowerCase();
    return tag === 'iframe' || tag === 'frame';
}

function readableDocument(frame) {
    try {
        var doc = frame.contentDocument;
        return doc && doc.documentElement ? doc : null;
    } catch (e) {
        return null;
    }
}

// Calls done(links) once every frame of doc has answered or the wait is over.
function gather(doc, done) {
    var nodes =
        Array.prototype.slice.call(doc.querySelectorAll('a[href], area[href], iframe, frame'));
    var parts = new Array(nodes.length);
    var remaining = 1;
    var finished = false;

    function finish() {
        if (finished)
            return;
        finished = true;
        var result = [];
        for (var i = 0; i < parts.length; ++i)
            if (parts[i])
                result = result.concat(parts[i]);
        done(result);
    }
    function settle() {
        if (--remaining === 0)
            finish();
    }

    nodes.forEach(function(node, index) {
        if (!isFrame(node)) {
            parts[index] = [ node.href ];
            return;
        }
        ++remaining;
        var inner = readableDocument(node);
        if (inner) {
            gather(inner, function(links) {
                parts[index] = links;
                settle();
            });
            return;
        }
        var target = node.contentWindow;
        if (!target) {
            settle();
            return;
        }
        var ask = 'a' + nextAsk++;
        waiting[ask] = {
            source : target,
            answer : function(links) {
                delete waiting[ask];
                parts[index] = links;
                settle();
            }
        };
        target.postMessage({tallyglassAsk : ask, tallyglassToken : token}, '*');
        setTimeout(function() {
            if (waiting[ask])
                waiting[ask].answer([]);
        }, FrameWaitMs);
    });
    settle();
}

window.addEventListener('message', function(event) {
    var data = event.data;
    if (!data || data.tallyglassToken !== token)
        return;
    if (typeof data.tallyglassAsk === 'string' && event.source) {
        gather(document, function(links) {
            event.source.postMessage(
                {tallyglassAnswer : data.tallyglassAsk, tallyglassToken : token, links : links},
                '*');
        });
    } else if (typeof data.tallyglassAnswer === 'string') {
        var entry = waiting[data.tallyglassAnswer];
        if (entry && entry.source === event.source && Array.isArray(data.links))
            entry.answer(data.links.map(String));
    }
});

// Starts a gathering; its result appears in __tallyglassGathered[id].
window.__tallyglassGathered = {};
window.__tallyglassGather = function(id) {
    gather(document, function(links) { window.__tallyglassGathered[id] = links; });
    return window.__tallyglassGathered[id] || null;
};
})();
