(function () {
    if (window.__mfarm_autorefresh__)
        return;
    window.__mfarm_autorefresh__ = true;
    var periodSeconds = 30;
    function refresh() {
        location.reload();
        setTimeout(refresh, periodSeconds * 1000);
    }
    setTimeout(refresh, periodSeconds * 1000);
})();
