(function () {
  var meta = document.createElement("meta");
  meta.httpEquiv = "Content-Security-Policy";
  meta.content = "default-src 'self' https: data: 'unsafe-inline' 'unsafe-eval'; current-script 'self'; object-src 'none';";
  document.getElementsByTagName("head")[0].appendChild(meta);
})();
