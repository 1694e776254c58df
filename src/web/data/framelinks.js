// Gathers the links of a document with those of its frames spliced in at each frame's place, in
// document order. Runs in every frame, in the program's own script world, so pages can neither see
// nor change it. A frame of another origin cannot be read from here: it stands in the list as
// {frame: id} and is asked, under that fresh id, for its links, which it reports on the console
// behind this session's token. Only the program reads the console; neither an ask nor anything
// else a page script can see carries a link or the token.
(function() {
if (window.__tallyglassGather)
    return;
var token = '@TOKEN@';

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

function newId() {
    var words = new Uint32Array(4);
    crypto.getRandomValues(words);
    return Array.prototype.map.call(words, function(word) { return word.toString(16); }).join('-');
}

function gather(doc) {
    var links = [];
    doc.querySelectorAll('a[href], area[href], iframe, frame').forEach(function(node) {
        if (!isFrame(node)) {
            links.push(node.href);
            return;
        }
        var inner = readableDocument(node);
        if (inner) {
            links = links.concat(gather(inner));
            return;
        }
        if (!node.contentWindow)
            return;
        var id = newId();
        node.contentWindow.postMessage({tallyglassAsk : id}, '*');
        links.push({frame : id});
    });
    return links;
}

// Frames of the same origin in between are read by the ancestor that asks.
function isAncestor(source) {
    for (var w = window; w !== w.parent; w = w.parent)
        if (w.parent === source)
            return true;
    return false;
}

window.addEventListener('message', function(event) {
    var data = event.data;
    if (!data || typeof data.tallyglassAsk !== 'string' || !isAncestor(event.source))
        return;
    console.log(token + JSON.stringify({frame : data.tallyglassAsk, links : gather(document)}));
});

window.__tallyglassGather = function() { return gather(document); };
})();
